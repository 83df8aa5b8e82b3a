// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactListView.h"

#include "app/ContactRows.h"
#include "app/GroupRow.h"
#include "app/TypingMarks.h"
#include "icq/core/Presence.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace velmo {
namespace {

// The icon with the menu colour laid over its opaque pixels.
// What a dragged contact carries: its UIN text.
const QString kUinMimeType = QStringLiteral("application/x-velmo-uin");

// SourceAtop paints the menu colour only over pixels the icon already covers, so transparent
// corners stay clear. `percent` sets the overlay's alpha: 50 gives 255*50/100 = 127, and 0 returns
// the plain pixmap.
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

// Paints every row itself. Contact rows show a status icon and a caption, and group rows a header.
// All rows share one fixed height.
class TContactRowDelegate final : public QStyledItemDelegate {
 public:
  explicit TContactRowDelegate(TContactListView& view)
      : QStyledItemDelegate(&view),
        FView(view),
        FFont(TContactListView::RowFont()),
        FHeaderFont(TContactListView::HeaderFont()),
        FMetrics(FFont) {}

  // The fixed height matches the view's uniform item sizes, so the view need not measure each row.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), TContactListView::kRowHeight);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The item is looked up so the row's type and the view's own helpers can be used rather than
    // model roles.
    const QListWidgetItem* row = FView.item(index.row());
    if (!row) return;
    if (const TGroupRow* header = AsGroupRow(row)) {
      PaintHeader(painter, option, *header);
      return;
    }
    const QString nick = FView.RowCaption(*row);

    const QFontMetrics& metrics = FMetrics;
    const QRect r = option.rect;
    // Only the area behind the text is filled. It starts at x 21, two pixels left of the text at
    // 23, and is four pixels wider than the caption: a 40 px caption fills 44 px.
    const QRect paintRect(r.left() + 21, r.top(), metrics.horizontalAdvance(nick) + 4, r.height());

    const TStatusIcon icon = FView.RowIcon(*row);
    const bool selected = option.state & QStyle::State_Selected;
    // The hover colours apply only to unselected rows, so selection wins when both hold.
    const bool hot = row == FView.HotItem() && !selected;
    QColor background = Qt::white;
    // Offline rows are red and the rest blue; RowIcon reports offline for every row while logged
    // out.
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
    // The 16 px icon is centred vertically: the space left over by the row height is split evenly
    // above and below.
    painter->drawPixmap(r.left() + 3, r.top() + (TContactListView::kRowHeight - 16) / 2,
                        BlendedIcon(FView.StatusIcons().value(icon), blend));
    painter->setFont(FFont);
    painter->setPen(text);
    // The line height is centred in the row, and the text is drawn on its baseline, top plus
    // ascent.
    const int textTop = r.top() + (TContactListView::kRowHeight - metrics.height()) / 2;
    painter->drawText(r.left() + 23, textTop + metrics.ascent(), nick);
    painter->restore();
  }

 private:
  // An arrow that shows whether the group is open, and its caption in bold.
  void PaintHeader(QPainter* painter, const QStyleOptionViewItem& option,
                   const TGroupRow& header) const {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(r, selected ? QColor(0, 0, 128) : QColor(232, 232, 240));
    QStyleOption arrow;
    // An 11 px arrow box, centred vertically 3 px from the left; the caption starts at 18.
    arrow.rect = QRect(r.left() + 3, r.top() + (r.height() - 11) / 2, 11, 11);
    arrow.palette = option.palette;
    // The arrow colour is set in each palette role a style may draw it with.
    arrow.palette.setColor(QPalette::ButtonText, selected ? Qt::white : Qt::black);
    arrow.palette.setColor(QPalette::WindowText, selected ? Qt::white : Qt::black);
    arrow.palette.setColor(QPalette::Text, selected ? Qt::white : Qt::black);
    arrow.state = QStyle::State_Enabled;
    FView.style()->drawPrimitive(
        header.Collapsed() ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown, &arrow,
        painter, &FView);
    painter->setFont(FHeaderFont);
    painter->setPen(selected ? Qt::white : Qt::black);
    // The regular font's metrics also centre the bold caption, so headers and contacts share one
    // baseline offset.
    const int textTop = r.top() + (TContactListView::kRowHeight - FMetrics.height()) / 2;
    painter->drawText(r.left() + 18, textTop + FMetrics.ascent(), header.Caption());
    painter->restore();
  }

  TContactListView& FView;
  // Resolved once: a burst repaints many rows.
  const QFont FFont;
  const QFont FHeaderFont;
  const QFontMetrics FMetrics;
};

}  // namespace

// A pixel size rather than a point size, so the text fits kRowHeight whatever the screen's DPI.
QFont TContactListView::RowFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  return font;
}

// Derived from RowFont, so headers keep the same family and size.
QFont TContactListView::HeaderFont() {
  QFont bold = RowFont();
  bold.setBold(true);
  return bold;
}

TContactListView::TContactListView(const QList<QIcon>& statusIcons, std::function<bool()> loggedIn,
                                   QWidget* parent)
    : QListWidget(parent), FRowIndex(*this), FIcons(statusIcons), FLoggedIn(std::move(loggedIn)) {
  // The delegate is parented to the view and is deleted with it.
  setItemDelegate(new TContactRowDelegate(*this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Mouse tracking delivers moves without a button held, which the hover highlight needs.
  setMouseTracking(true);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setUniformItemSizes(true);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setDragDropMode(QAbstractItemView::DragDrop);
  // Drops are delivered to the viewport, so it must accept them as well.
  viewport()->setAcceptDrops(true);
  // Copy, never move: a move would let the view take the dragged row away
  // itself once the drag ends.
  setDefaultDropAction(Qt::CopyAction);
}

QStringList TContactListView::mimeTypes() const { return {kUinMimeType}; }

QMimeData* TContactListView::mimeData(const QList<QListWidgetItem*>& items) const {
  // Only the first contact row among the dragged items is carried. A drag of group rows alone
  // returns null, and no drag starts.
  for (const QListWidgetItem* item : items)
    if (const TContactRow* row = AsContactRow(item)) {
      auto* data = new QMimeData;
      data->setData(kUinMimeType, row->Uin().toUtf8());
      return data;
    }
  return nullptr;
}

Qt::DropActions TContactListView::supportedDropActions() const { return Qt::CopyAction; }

void TContactListView::dragEnterEvent(QDragEnterEvent* event) {
  // Only the format is checked, so a drag from another view carrying this type is accepted as
  // well.
  if (event->mimeData()->hasFormat(kUinMimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TContactListView::dragMoveEvent(QDragMoveEvent* event) {
  const QListWidgetItem* target = itemAt(event->position().toPoint());
  // Accepted only over a row; the empty space below the last row refuses the drop.
  if (event->mimeData()->hasFormat(kUinMimeType) && (AsGroupRow(target) || AsContactRow(target))) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TContactListView::dropEvent(QDropEvent* event) {
  QListWidgetItem* target = itemAt(event->position().toPoint());
  const TGroupRow* header = AsGroupRow(target);
  // A drop on a contact targets that contact's group. A contact with no group leaves `header`
  // null, and the drop is refused.
  if (const TContactRow* row = AsContactRow(target)) header = row->Group();
  if (!header || !event->mimeData()->hasFormat(kUinMimeType)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // The view changes nothing itself; the receiver gets the UIN and the group name, even when the
  // contact is already in that group.
  emit ContactDropped(QString::fromUtf8(event->mimeData()->data(kUinMimeType)), header->Name());
}

void TContactListView::RepaintRow(const QListWidgetItem* row) {
  // A null row is ignored, so callers can pass a lookup that found nothing.
  if (row) update(indexFromItem(row));
}

QString TContactListView::RowCaption(const QListWidgetItem& row) const {
  QString nick = SubItem(row, SI_NICK);
  if (nick.isEmpty()) nick = RowUin(row);
  // Falls back to the UIN when no nickname is set. When typing marks are attached, they decide the
  // final caption.
  return FTypingMarks ? FTypingMarks->Caption(RowUin(row), nick) : nick;
}

TStatusIcon TContactListView::RowIcon(const QListWidgetItem& row) const {
  // While logged out, every contact shows offline, whatever status it last held.
  if (!FLoggedIn()) return ICON_OFFLINE;
  return StatusIconIndex(icq::NormalizeStatus(RowStatus(row)));
}

void TContactListView::SetHot(QListWidgetItem* row) {
  if (row == FHot) return;
  // The previous hot row is kept so both rows are repainted: one loses the hover colours and the
  // other gains them.
  FPrevHot = FHot;
  FHot = row;
  if (FPrevHot) viewport()->update(visualItemRect(FPrevHot));
  if (FHot) viewport()->update(visualItemRect(FHot));
}

void TContactListView::mouseMoveEvent(QMouseEvent* event) {
  const bool held = QApplication::keyboardModifiers() & Qt::ShiftModifier;
  // Holding Shift freezes the hover. During a rename it stays on the row being edited.
  if (state() != EditingState && !held) SetHot(itemAt(event->position().toPoint()));
  QListWidget::mouseMoveEvent(event);
}

void TContactListView::leaveEvent(QEvent* event) {
  // Leaving the view clears the hover unless a rename is in progress.
  if (state() != EditingState) SetHot(nullptr);
  QListWidget::leaveEvent(event);
}

void TContactListView::BeginRename(QListWidgetItem* row, const QString& nick) {
  // Only one rename runs at a time; a call while one is open is ignored.
  if (!row || FRenameRow) return;
  FRenameRow = row;
  // The row's text holds the nickname only while the editor is open; closeEditor sets it back to
  // the UIN.
  row->setText(nick);
  row->setFlags(row->flags() | Qt::ItemIsEditable);
  editItem(row);
}

void TContactListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // The row's text is read only after the base class has closed the editor.
  QListWidget::closeEditor(editor, hint);
  QListWidgetItem* row = FRenameRow;
  if (!row) return;
  FRenameRow = nullptr;
  row->setFlags(row->flags() & ~Qt::ItemIsEditable);
  const QString text = row->text();
  // The row's text returns to its UIN before the signal, so the receiver sees the row as it is
  // outside a rename.
  row->setText(RowUin(*row));
  // Accepted unless the edit was reverted, as by Escape. The receiver gets the typed text either
  // way.
  emit RenameFinished(row, text, hint != QAbstractItemDelegate::RevertModelCache);
}

}  // namespace velmo
