// SPDX-License-Identifier: GPL-3.0-or-later
// The options that -h lists are those of the README's table and of the man
// page, no more and no fewer.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "run_vorn.h"

namespace {

using namespace vorn_test;

using Options = std::set<std::string>;

// The options named in a piece of text: -x, --exact, --derive of --derive[=NOM].
void addOptions(const std::string& text, Options& options) {
    static const std::regex option("(^|[^a-zA-Z0-9-])(--?[a-z][a-z-]*)");
    for (std::sregex_iterator m(text.begin(), text.end(), option), end; m != end; ++m)
        options.insert((*m)[2]);
}

// The first column of the help's option lines ("  -x, --exact      calcul
// exact"): indented at most six blanks, ended by two blanks.
Options helpOptions(const std::string& help) {
    Options options;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || start > 6 || line[start] != '-') continue;
        addOptions(line.substr(start, line.find("  ", start) - start), options);
    }
    return options;
}

// The first cells of the README's table of options, under "| option | effect |".
Options readmeOptions(const std::string& readme) {
    Options options;
    std::istringstream lines(readme);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| option |", 0) == 0)
            inTable = true;
        else if (inTable && line.rfind("|", 0) != 0)
            break;
        else if (inTable && line.rfind("|---", 0) != 0)
            addOptions(line.substr(1, line.find('|', 1) - 1), options);
    }
    return options;
}

// The tags of the man page's option paragraphs: the line after each .TP in
// the OPTIONS section, with troff's \- read as -.
Options manOptions(const std::string& man) {
    Options options;
    std::istringstream lines(man);
    bool inSection = false, tag = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".SH", 0) == 0) inSection = line == ".SH OPTIONS";
        if (!inSection) continue;
        if (tag) addOptions(std::regex_replace(line, std::regex(R"(\\-)"), "-"), options);
        tag = line == ".TP";
    }
    return options;
}

TEST(Documentation, TheHelpTheReadmeAndTheManPageNameTheSameOptions) {
    const Options help = helpOptions(vorn("-h").out);
    ASSERT_TRUE(help.count("--exact") && help.count("-x")) << "no options found in -h";
    EXPECT_EQ(readmeOptions(fileText(VORN_SOURCE_DIR "/README.md")), help) << "README.md";
    EXPECT_EQ(manOptions(fileText(VORN_SOURCE_DIR "/cli/vorn.1")), help) << "cli/vorn.1";
}

} // namespace
