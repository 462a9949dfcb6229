// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pdf_document.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>

namespace vorn {
namespace {

// The screen's pixels, which the pictures are measured in.
constexpr int PixelsPerInch = 96;
constexpr double PointsPerPixel = 72.0 / PixelsPerInch;

} // namespace

QByteArray PdfDocument(QSizeF size, const std::function<void(QPainter&)>& paint) {
    if (size.isEmpty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator("Vorn");
        writer.setTitle("Formule");
        writer.setResolution(PixelsPerInch);
        // A page is a whole number of points: the picture's size, rounded up.
        const QSizeF points(std::ceil(size.width() * PointsPerPixel),
                            std::ceil(size.height() * PointsPerPixel));
        const QPageSize page(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        paint(painter);
    }
    return bytes;
}

} // namespace vorn
