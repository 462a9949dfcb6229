// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Étapes du calcul": the steps of the last exact calculation, each
// as its picture under its name, in a scrolling list, at the main window's
// zoom and in its writing. Not modal: it opens beside the main window, stays
// open and is refreshed with each new list; Escape closes it.
#include <QImage>
#include <QWidget>
#include <vector>

#include "exact/calculation_steps.h"
#include "window/window_picture.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace vorn {

class TStepsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TStepsWindow(QWidget* owner = nullptr);

    // Shows the steps in place of those shown before, as the main window
    // draws (its writing and zoom; the density and the width are this
    // window's), and brings the window up.
    void ShowSteps(const TCalculationSteps& steps, const TPictureStyle& style = {});
    // Shows the steps in place of those shown before, without raising the
    // window (for a refresh while it is open).
    void SetSteps(const TCalculationSteps& steps, const TPictureStyle& style = {});
    // Moves the window beside the main window, on the screen.
    void PlaceBeside(const QWidget* main);

    QScrollArea* Area;
    // The picture of each step shown, in order (null where it could not be drawn).
    const std::vector<QImage>& Pictures() const { return pictures; }

  protected:
    // A textbook picture breaks again within the new width.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void addStep(const TCalculationStep& step);
    void addNote(const QString& text);
    QImage pictureOf(const TCalculationStep& step, std::string& failure) const;
    TPictureStyle pictureStyle() const;

    QWidget* list;
    QVBoxLayout* listLayout;
    std::vector<QImage> pictures;
    TCalculationSteps shownSteps;
    TPictureStyle shownStyle;
    int laidWidth = 0; // the width the pictures were laid out in
};

// Where a window of size goes beside the main window: to its right, else to
// its left, else at the left of the room of the screen.
QPoint StepsWindowPlace(const QRect& main, const QSize& size, const QRect& room);

// Puts a step's picture and its formula text on the clipboard, as the main
// window's copy does.
void CopyStepPicture(const TCalculationStep& step, const TPictureStyle& style);

} // namespace vorn
