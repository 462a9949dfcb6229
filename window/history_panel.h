// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel "Historique" beside the picture: every formula entered or
// calculated, newest last, each as its small picture with the results shown
// for it. A click puts the formula back in the line, a double click (or
// Enter) calculates it again, its context menu copies it or removes it. The
// history is kept in its file across restarts.
#include <QAbstractListModel>
#include <QCache>
#include <QDockWidget>
#include <QImage>

#include "window/formula_history.h"
#include "window/window_picture.h"

class QListView;
class QMenu;

namespace vorn {

// The entries as a list of pictures, drawn when first shown.
class THistoryModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    FormulaHistory& History() { return history; }
    void Record(const THistoryEntry& entry);
    void Remove(int row);
    void Clear();
    void Assign(std::vector<THistoryEntry> entries);
    // The pictures in the window's writing, at 100 % and without breaks.
    void SetPictureStyle(const TPictureStyle& style);
    const TPictureStyle& PictureStyle() const { return style; }
    // The picture of an entry at its full size (null when it cannot be drawn).
    QImage Picture(int row) const;
    // The text of an entry: "1/2+1/3 = 5/6 ≈ 0.83333333".
    static QString Text(const THistoryEntry& entry);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    FormulaHistory history;
    TPictureStyle style;
    mutable QCache<QString, QImage> pictures{8 * 1024 * 1024};
};

class THistoryPanel : public QDockWidget {
    Q_OBJECT
  public:
    explicit THistoryPanel(QWidget* parent = nullptr);

    THistoryModel* Model;
    QListView* List;
    QMenu* EntryMenu;
    // Why the history file was set aside at start, or "".
    QString LoadMessage;

    void Record(const THistoryEntry& entry);
    void Clear();
    // Draws the entries in the window's writing; the copies take its
    // background.
    void SetPictureStyle(const TPictureStyle& style);
    // The context menu of the current entry, at its place in the list.
    void ShowEntryMenu();

  signals:
    void Chosen(const THistoryEntry& entry);
    void Recalculated(const THistoryEntry& entry);
    // A message for the status line (a copy done, a file not written).
    void Said(const QString& message);

  private:
    void createEntryMenu();
    void copyEntry(const char* how);
    void removeCurrent();
    void save();
    void scrollToNewest();
};

} // namespace vorn
