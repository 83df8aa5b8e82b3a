// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MessageWindow.h"

#include "app/QtText.h"

#include "app/AddUserForm.h"
#include "app/DateTimeText.h"
#include "app/MessageBox.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "app/TypingSender.h"
#include "app/WindowDirector.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
// QT_TRANSLATE_NOOP only marks these texts for the "Velmo" translation context. SendText shows
// them when the client is not logged in.
const char* const kOffline = QT_TRANSLATE_NOOP("Velmo", "Offline statusda bu emeliyyat alinmir.");
const char* const kOfflineTitle = QT_TRANSLATE_NOOP("Velmo", "Error!");
}  // namespace texts

// Draws a 32×32 envelope on a transparent background: a filled rectangle, and a V-shaped flap from
// its top corners down to 10 px below the top at its centre.
QIcon MessageIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body(2.5, 7.5, 27, 18);
  painter.setPen(QPen(QColor(40, 60, 120), 1.5));
  painter.setBrush(QColor(255, 248, 220));
  painter.drawRect(body);
  QPainterPath flap;
  flap.moveTo(body.topLeft());
  flap.lineTo(body.center().x(), body.top() + 10);
  flap.lineTo(body.topRight());
  painter.drawPath(flap);
  return QIcon(pixmap);
}

// The icon sits on the left at a fixed 32 px. The labels are stacked beside it in a column with
// stretch 1, which takes the spare width. The caller adds the returned layout to its own layout.
QHBoxLayout* MessageHeader(std::initializer_list<QWidget*> lines) {
  auto* icon = new QLabel;
  icon->setPixmap(MessageIcon().pixmap(32, 32));
  auto* column = new QVBoxLayout;
  for (QWidget* line : lines) column->addWidget(line);
  auto* head = new QHBoxLayout;
  head->addWidget(icon);
  head->addLayout(column, 1);
  return head;
}

TMessageWindow::TMessageWindow(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FWindows(windows), FSession(windows.Session()) {
  // The window has no parent and is freed when closed. Closed() lets holders of its pointer see
  // that it is on its way out.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(MessageIcon());
}

void TMessageWindow::SetContact(const QString& uin, const QString& nick) {
  FUin = uin;
  // With no nick, the UIN stands in. AddContactButton tests FNick == FUin to pass no nick to the
  // add form.
  FNick = nick.isEmpty() ? uin : nick;
}

QPushButton* TMessageWindow::AddContactButton() {
  auto* button = new QPushButton(QCoreApplication::translate("Velmo", "Əlavə et"));
  button->setObjectName(QStringLiteral("btnAddContact"));
  // Shown only for a contact that is not on the list when the window is built.
  button->setVisible(!FSession.Listed(FUin));
  connect(button, &QPushButton::clicked, this, [this] {
    auto* add = new TAddUserForm(FSession, FUin.toUInt(), FNick == FUin ? QString() : FNick, this);
    setEnabled(false);  // again when the add window closes
    add->show();
  });
  // The button is the context, so this connection ends with it. A ContactAdded for another UIN
  // leaves the button as it is.
  connect(&FSession, &TSession::ContactAdded, button, [this, button](std::uint32_t uin) {
    if (QString::number(uin) == FUin) button->hide();
  });
  return button;
}

void TMessageWindow::SetCtrlEnterButton(QPushButton* button,
                                        std::initializer_list<QWidget*> editors) {
  FCtrlEnterButton = button;
  // The filter sends the editors' key presses to eventFilter first, so Ctrl+Enter reaches the
  // button before the editor can insert a line break.
  for (QWidget* editor : editors) editor->installEventFilter(this);
}

void TMessageWindow::SendTypingFrom(QPlainTextEdit* editor) {
  // Parented to the window, so it is freed with it. The pointer is kept for closeEvent.
  FTypingSender = new TTypingSender(FSession, FUin, editor, this);
}

std::optional<QString> TMessageWindow::SendText(const QString& text) {
  icq::TICQClient& client = FSession.Client();
  // Offline, the user is told and nothing is sent or logged. Online, one time string serves both
  // the history entry and the caller's display.
  if (!client.LoggedIn()) {
    ShowMessageBox(this, T(texts::kOfflineTitle), T(texts::kOffline));
    return std::nullopt;
  }
  client.SendMessage(FUin.toUInt(), ToUtf8(text));
  const QString when = FormatOnlineTime(NowLocalDays());
  FSession.WriteHistory(FUin, text, THistoryDirection::Outgoing, FNick, when);
  return when;
}

void TMessageWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closed stays false when the event ends ignored, so a window that refused to close still takes
  // messages. Typing is reported over only on a real close.
  FClosed = event->isAccepted();
  if (FClosed && FTypingSender) FTypingSender->Finish();
}

bool TMessageWindow::HandleCtrlEnter(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Both Return and the keypad's Enter count. Without a button set up, or without Ctrl, the key
  // goes on as usual.
  if (!FCtrlEnterButton || !enter || !(event->modifiers() & Qt::ControlModifier)) return false;
  if (FCtrlEnterButton->isEnabled()) FCtrlEnterButton->click();
  // The key is consumed even when the button is disabled, so Ctrl+Enter never inserts a line
  // break.
  return true;
}

void TMessageWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes only windows that turned it on through SetEscapeCloses. Otherwise it falls
  // through to Ctrl+Enter and then the base handler.
  if (FEscapeCloses && event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (HandleCtrlEnter(event)) return;
  QWidget::keyPressEvent(event);
}

bool TMessageWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleCtrlEnter(static_cast<QKeyEvent*>(event)))
    return true;
  return QWidget::eventFilter(watched, event);
}

TButtonPairBar::TButtonPairBar(QPushButton* left, QPushButton* right, QWidget* parent)
    : QWidget(parent), FLeft(left), FRight(right) {
  // There is no layout: the bar places its buttons itself in resizeEvent.
  FLeft->setParent(this);
  FRight->setParent(this);
}

QSize TButtonPairBar::sizeHint() const {
  const QSize l = FLeft->sizeHint();
  const QSize r = FRight->sizeHint();
  // Room for two copies of the wider button plus 32 px. For example, buttons of 80×30 and 100×30
  // give 232×38.
  return QSize(2 * std::max(l.width(), r.width()) + 32, std::max(l.height(), r.height()) + 8);
}

void TButtonPairBar::resizeEvent(QResizeEvent*) {
  const int half = width() / 2;
  // Each button takes its own hint size. With width 232 and an 80 px left button, half is 116, so
  // the left button goes to x 28 and the right one to x 124, both 4 px from the top.
  for (QPushButton* b : {FLeft, FRight}) b->resize(b->sizeHint());
  FLeft->move(half - FLeft->width() - 8, 4);
  FRight->move(half + 8, 4);
}

}  // namespace velmo
