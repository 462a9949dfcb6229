// SPDX-License-Identifier: GPL-3.0-or-later
// --usuel with --svg, --png and --pdf: the textbook picture; --pdf alone:
// the design's picture in a PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "run_vorn.h"

namespace {

using namespace vorn_test;

// The density a PNG's pHYs chunk gives, in dots per metre across; 0 without.
unsigned pngDensity(const std::string& png) {
    const std::size_t at = png.find("pHYs");
    if (at == std::string::npos || at + 8 > png.size()) return 0;
    unsigned value = 0;
    for (std::size_t k = at + 4; k < at + 8; ++k)
        value = value << 8 | static_cast<unsigned char>(png[k]);
    return value;
}

bool haveProgram(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null").c_str()) == 0;
}

TEST(TextbookCommandLine, DrawsTheSvgAsPathsThatRenderersDraw) {
    TemporaryFolder folder;
    const std::string svg = folder.file("f.svg");
    Outcome r = vorn("--usuel -x --svg " + svg + " '(a+b)^2'");
    EXPECT_EQ(r.out, "(a+b)^2 = 2*a*b+a^2+b^2\n"); // the line itself keeps its format
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string text = fileText(svg);
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<path d=\"M"), std::string::npos);
    EXPECT_EQ(text.find("<text"), std::string::npos);
    if (!haveProgram("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is missing";
    const std::string png = folder.file("f.png");
    EXPECT_EQ(std::system(("rsvg-convert " + svg + " -o " + png).c_str()), 0);
    EXPECT_EQ(fileText(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST(TextbookCommandLine, WritesThePngAt300DotsPerInch) {
    TemporaryFolder folder;
    const std::string png = folder.file("f.png");
    Outcome r = vorn("--usuel --png=" + png + " 1/2+x^2");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string bytes = fileText(png);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(pngDensity(bytes), 11811u); // 300 dpi
}

// A PDF page of vectors: the textbook picture's glyphs are paths, the
// design's picture keeps its texts in an embedded font.
TEST(TextbookCommandLine, WritesPdfPagesOfBothPictures) {
    TemporaryFolder folder;
    const std::string textbook = folder.file("t.pdf"), design = folder.file("d.pdf");
    Outcome r = vorn("-x --usuel --pdf " + textbook + " 1/2+1/3");
    EXPECT_EQ(r.status, 0) << r.err;
    Outcome d = vorn("-x --pdf=" + design + " 1/2+1/3");
    EXPECT_EQ(d.status, 0) << d.err;
    EXPECT_EQ(fileText(textbook).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(fileText(textbook).find("/FontFile"), std::string::npos);
    EXPECT_EQ(fileText(design).rfind("%PDF-", 0), 0u);
    EXPECT_NE(fileText(design).find("/FontFile"), std::string::npos);
    if (!haveProgram("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    EXPECT_EQ(std::system(("pdftotext " + design + " - | grep -q 5").c_str()), 0);
}

// Without --usuel the SVG is the design's, byte for byte.
TEST(TextbookCommandLine, LeavesTheDesignsSvgAsItIs) {
    TemporaryFolder folder;
    const std::string plain = folder.file("p.svg"), usual = folder.file("u.svg");
    vorn("--svg " + plain + " x^2");
    vorn("--usuel --latex --svg " + usual + " x^2");
    EXPECT_NE(fileText(plain).find("<text"), std::string::npos);
    EXPECT_NE(fileText(plain), fileText(usual));
}

} // namespace
