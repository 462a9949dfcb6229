// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/png_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <fstream>
#include <map>

#include "display/formula_picture.h"
#include "display/layout_node.h"
#include "display/svg_export.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "window/qt_canvas.h"

namespace vorn {
namespace {

// The units that the layout measures on the window's canvas at a zoom.
TQtCanvas measured(int zoom) {
    static QImage image(1, 1, QImage::Format_Mono);
    TQtCanvas canvas(image, zoom);
    MeasureHalfChar(canvas);
    return canvas;
}

class PngExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(EnsureGuiApplication(error)) << error;
        ASSERT_TRUE(dir.isValid());
    }
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
};

// The fraction bar of a/b+c lies 2 pixels below the fraction's axis, from its
// left edge up to but not including its right edge.
TEST_F(PngExportTest, WritesAMonochromePictureOfTheFormulaWithItsMargin) {
    PNode tree = ReadFormula("a/b+c");
    std::string error;
    ASSERT_TRUE(WriteFormulaPng(tree, file("f.png"), error)) << error;
    QImage png(QString::fromStdString(file("f.png")));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.depth(), 1);
    EXPECT_EQ(png.width(), tree->Width + 10);
    EXPECT_EQ(png.height(), tree->Ascent + tree->Descent + 10);
    EXPECT_EQ(measured(MinZoom).HalfCharWidth, 4)
        << "Liberation Mono at 10 points advances 8 pixels";
    const PNode fraction = tree->Child[0];
    const int barY = 5 + fraction->BaseY + 2;
    for (int x = 5; x < 5 + fraction->Width; ++x)
        EXPECT_EQ(qGray(png.pixel(x, barY)), 0) << "bar at x " << x;
    EXPECT_EQ(qGray(png.pixel(5 + fraction->Width, barY)), 255) << "the end point is not painted";
    EXPECT_EQ(qGray(png.pixel(0, 0)), 255);
    FreeTree(tree);
}

// The white cells of the texts drawn next to a bar must not erase it: the
// signs inside a numerator and a denominator, and the product sign right after
// an absolute value.
TEST_F(PngExportTest, TextsBesideABarLeaveItWhole) {
    PNode fraction = ReadFormula("(x-1)/(x+1)");
    QImage picture = FormulaPicture(fraction);
    const int barY = 5 + fraction->BaseY + 2;
    for (int x = 5; x < 5 + fraction->Width; ++x)
        EXPECT_EQ(qGray(picture.pixel(x, barY)), 0) << "fraction bar at x " << x;
    FreeTree(fraction);

    PNode product = ReadFormula("abs(y)*z");
    picture = FormulaPicture(product);
    const PNode abs = product->Child[0];
    EXPECT_EQ(qGray(picture.pixel(abs->DrawX + abs->Width, abs->DrawY + abs->BaseY)), 0)
        << "right bar of abs";
    FreeTree(product);
}

TEST_F(PngExportTest, DrawsAtTheDevicePixelRatioInLogicalPixels) {
    PNode tree = ReadFormula("rac(x)*pi");
    QImage single = FormulaPicture(tree, 1.0);
    QImage twice = FormulaPicture(tree, 2.0);
    EXPECT_EQ(single.format(), QImage::Format_Mono);
    EXPECT_EQ(twice.format(), QImage::Format_Mono);
    EXPECT_EQ(twice.size(), single.size() * 2);
    EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    FreeTree(tree);
}

TEST_F(PngExportTest, RefusesAPictureTooLargeAndNoFormula) {
    PNode sum = NewName("x");
    for (int i = 0; i < 1400; ++i)
        sum = JoinNodes(sum, nkPlus, NewName("x"));
    std::string error;
    EXPECT_FALSE(WriteFormulaPng(sum, file("wide.png"), error));
    EXPECT_EQ(error, PictureTooLargeMessage);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file("wide.png"))));
    EXPECT_TRUE(FormulaPicture(sum).isNull());
    EXPECT_FALSE(WriteFormulaPng(nullptr, file("none.png"), error));
    EXPECT_FALSE(error.empty());
    FreeTree(sum);
}

TEST_F(PngExportTest, ReportsAFileThatCannotBeWritten) {
    PNode tree = ReadFormula("x");
    std::string error;
    EXPECT_FALSE(WriteFormulaPng(tree, file("missing/f.png"), error));
    EXPECT_NE(error.find("missing/f.png"), std::string::npos) << error;
    FreeTree(tree);
}

// The SVG is well-formed XML: the picture's size, one background, one text
// per text output and one line per line drawn.
TEST_F(PngExportTest, WritesWellFormedSvg) {
    PNode tree = ReadFormula("rac(x)+a/b");
    QXmlStreamReader xml(QByteArray::fromStdString(FormulaSvg(tree)));
    std::map<QString, int> elements;
    QString width, height;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        ++elements[xml.name().toString()];
        if (xml.name() == u"svg") {
            width = xml.attributes().value("width").toString();
            height = xml.attributes().value("height").toString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(width.toInt(), tree->Width + 10);
    EXPECT_EQ(height.toInt(), tree->Ascent + tree->Descent + 10);
    EXPECT_EQ(elements["svg"], 1);
    EXPECT_EQ(elements["rect"], 1);
    EXPECT_EQ(elements["text"], 4); // x, +, a, b
    EXPECT_EQ(elements["line"], 4); // the radical's three, the fraction bar
    FreeTree(tree);
}

// At 100 % the picture has the fixed metrics of the SVG, 8 x 16 pixels a
// character: the PNG and the SVG of every corpus formula have one size, and
// a letter over a fraction bar stays clear of it.
TEST_F(PngExportTest, AtOneHundredPercentPngAndSvgHaveOneSize) {
    std::ifstream corpus(VORN_CORPUS);
    ASSERT_TRUE(corpus) << VORN_CORPUS;
    int compared = 0;
    for (std::string line; std::getline(corpus, line);) {
        PNode tree = ReadFormula(line);
        if (!tree) continue;
        const QImage png = FormulaPicture(tree);
        QXmlStreamReader xml(QByteArray::fromStdString(FormulaSvg(tree)));
        while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::StartElement))
            ;
        EXPECT_EQ(png.size(),
                  QSize(xml.attributes().value("width").toInt(),
                        xml.attributes().value("height").toInt()))
            << line;
        ++compared;
        FreeTree(tree);
    }
    EXPECT_GT(compared, 100);
    EXPECT_EQ(measured(MinZoom).HalfCharHeight, 6);
}

// The letters of a numerator keep every pixel they have alone, descenders
// included: the bar runs under them, not through them.
TEST_F(PngExportTest, DescendersOverAFractionBarStayWhole) {
    PNode alone = ReadFormula("gjpqy");
    const QImage letters = FormulaPicture(alone);
    PNode fraction = ReadFormula("gjpqy/gjpqy");
    const QImage picture = FormulaPicture(fraction);
    const PNode numerator = fraction->Child[0];
    const int barY = 5 + fraction->BaseY + 2;
    ASSERT_EQ(numerator->DrawY + numerator->BaseY - measured(MinZoom).HalfCharHeight, 5);
    // The letters' ink spans 13 rows under the top row of their cell.
    for (int y = 5; y < 5 + 14; ++y)
        for (int x = 0; x < alone->Width; ++x)
            EXPECT_EQ(picture.pixel(numerator->DrawX + x, y), letters.pixel(5 + x, y))
                << "at " << x << ", " << y;
    for (int x = 5; x < 5 + fraction->Width; ++x)
        EXPECT_EQ(qGray(picture.pixel(x, barY)), 0) << "bar at x " << x;
    FreeTree(alone);
    FreeTree(fraction);
}

// Above 100 % the picture is laid out again with the larger font, in grey
// levels, and tagged with its resolution.
TEST_F(PngExportTest, ZoomedPictureIsLargerAndAntialiased) {
    PNode tree = ReadFormula("rac(x)/(y+1)");
    const QImage normal = FormulaPicture(tree, 1.0, 100);
    const QImage triple = FormulaPicture(tree, 1.0, 300);
    EXPECT_EQ(triple.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(double(triple.width()) / normal.width(), 3.0, 0.3);
    EXPECT_GT(measured(300).HalfCharWidth, 3 * 4 - 1);
    const QImage dense = FormulaPicture(tree, 2.0, 300);
    EXPECT_NEAR(double(dense.width()) / triple.width(), 2.0, 0.2);
    EXPECT_NEAR(dense.dotsPerMeterX(), 2 * 3780, 2);
    FreeTree(tree);
}

} // namespace
} // namespace vorn
