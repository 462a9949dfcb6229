// SPDX-License-Identifier: GPL-3.0-or-later
// Typesets each line of the standard input with KaTeX in strict mode (display
// style); prints the lines it refuses and exits with 1 when there is one.
const katex = require('/usr/share/nodejs/katex');
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l.length > 0);
let refused = 0;
for (const line of lines) {
    try {
        katex.renderToString(line, {strict: 'error', throwOnError: true, displayMode: true});
    } catch (error) {
        refused += 1;
        console.log(`refused: ${line}\n  ${error.message}`);
    }
}
console.log(`${lines.length} lines typeset, ${refused} refused`);
process.exit(refused > 0 || lines.length === 0 ? 1 : 0);
