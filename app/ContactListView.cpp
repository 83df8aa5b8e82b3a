// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactListView.h"

#include "app/ContactRows.h"
#include "app/TypingMarks.h"
#include "icq/core/Presence.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace velmo {
namespace {

// The icon with the menu colour laid over its opaque pixels.
QPixmap BlendedIcon(const QIcon& icon, int percent) {
  QPixmap pixmap = icon.pixmap(16, 16);
  if (percent == 0) return pixmap;
  QPainter painter(&pixmap);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  QColor menu = QApplication::palette().color(QPalette::Window);
  menu.setAlpha(255 * percent / 100);
  painter.fillRect(pixmap.rect(), menu);
  return pixmap;
}

class TContactRowDelegate final : public QStyledItemDelegate {
 public:
  explicit TContactRowDelegate(TContactListView& view)
      : QStyledItemDelegate(&view), FView(view), FFont(RowFont()), FMetrics(FFont) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), TContactListView::kRowHeight);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QListWidgetItem* row = FView.item(index.row());
    if (!row) return;
    const QString nick = FView.RowCaption(*row);

    const QFontMetrics& metrics = FMetrics;
    const QRect r = option.rect;
    const QRect paintRect(r.left() + 21, r.top(), metrics.horizontalAdvance(nick) + 4, r.height());

    const TStatusIcon icon = FView.RowIcon(*row);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hot = row == FView.HotItem() && !selected;
    QColor background = Qt::white;
    QColor text = icon == ICON_OFFLINE ? QColor(255, 0, 0) : QColor(0, 0, 255);
    int blend = 0;
    if (hot) {
      text = QColor(192, 192, 192);
      blend = 25;
    } else if (selected) {
      background = QColor(0, 0, 128);
      text = Qt::white;
      blend = 50;
    }

    painter->save();
    painter->fillRect(paintRect, background);
    painter->drawPixmap(r.left() + 3, r.top() + (TContactListView::kRowHeight - 16) / 2,
                        BlendedIcon(FView.StatusIcons().value(icon), blend));
    painter->setFont(FFont);
    painter->setPen(text);
    const int textTop = r.top() + (TContactListView::kRowHeight - metrics.height()) / 2;
    painter->drawText(r.left() + 23, textTop + metrics.ascent(), nick);
    painter->restore();
  }

 private:
  static QFont RowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
  }

  TContactListView& FView;
  // Resolved once: a burst repaints many rows.
  const QFont FFont;
  const QFontMetrics FMetrics;
};

}  // namespace

TContactListView::TContactListView(const QList<QIcon>& statusIcons, std::function<bool()> loggedIn,
                                   QWidget* parent)
    : QListWidget(parent), FRowIndex(*this), FIcons(statusIcons), FLoggedIn(std::move(loggedIn)) {
  setItemDelegate(new TContactRowDelegate(*this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setUniformItemSizes(true);
}

void TContactListView::RepaintRow(const QListWidgetItem* row) {
  if (row) update(indexFromItem(row));
}

QString TContactListView::RowCaption(const QListWidgetItem& row) const {
  QString nick = SubItem(row, SI_NICK);
  if (nick.isEmpty()) nick = RowUin(row);
  return FTypingMarks ? FTypingMarks->Caption(RowUin(row), nick) : nick;
}

TStatusIcon TContactListView::RowIcon(const QListWidgetItem& row) const {
  if (!FLoggedIn()) return ICON_OFFLINE;
  return StatusIconIndex(icq::NormalizeStatus(RowStatus(row)));
}

void TContactListView::SetHot(QListWidgetItem* row) {
  if (row == FHot) return;
  FPrevHot = FHot;
  FHot = row;
  if (FPrevHot) viewport()->update(visualItemRect(FPrevHot));
  if (FHot) viewport()->update(visualItemRect(FHot));
}

void TContactListView::mouseMoveEvent(QMouseEvent* event) {
  const bool held = QApplication::keyboardModifiers() & Qt::ShiftModifier;
  if (state() != EditingState && !held) SetHot(itemAt(event->position().toPoint()));
  QListWidget::mouseMoveEvent(event);
}

void TContactListView::leaveEvent(QEvent* event) {
  if (state() != EditingState) SetHot(nullptr);
  QListWidget::leaveEvent(event);
}

void TContactListView::BeginRename(QListWidgetItem* row, const QString& nick) {
  if (!row || FRenameRow) return;
  FRenameRow = row;
  row->setText(nick);
  row->setFlags(row->flags() | Qt::ItemIsEditable);
  editItem(row);
}

void TContactListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QListWidget::closeEditor(editor, hint);
  QListWidgetItem* row = FRenameRow;
  if (!row) return;
  FRenameRow = nullptr;
  row->setFlags(row->flags() & ~Qt::ItemIsEditable);
  const QString text = row->text();
  row->setText(RowUin(*row));
  emit RenameFinished(row, text, hint != QAbstractItemDelegate::RevertModelCache);
}

}  // namespace velmo
