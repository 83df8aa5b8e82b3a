// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ConversationForm.h"

#include "app/ClientBridge.h"
#include "app/DateTimeText.h"
#include "app/LinkText.h"
#include "app/QtText.h"
#include "app/SendMsgForm.h"
#include "app/Session.h"
#include "app/TypingLine.h"
#include "app/UrlForms.h"
#include "app/WindowDirector.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
// Caption used when the nick differs from the UIN: %1 takes the nick and %2 the UIN, while
// kCaption below takes the UIN alone.
const char* const kCaptionWithNick = QT_TRANSLATE_NOOP("Velmo", "Sohbet: %1 (%2)");
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Sohbet: %1");
const char* const kMe = QT_TRANSLATE_NOOP("Velmo", "Men");
const char* const kSend = QT_TRANSLATE_NOOP("Velmo", "&Gşndÿr");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
}  // namespace texts

TConversationForm::TConversationForm(TWindowDirector& windows, const QString& uin,
                                     const QString& nick, int recentEntries)
    : TMessageWindow(windows) {
  setObjectName(QStringLiteral("TConversationForm"));
  // SetContact fills FUin and FNick, which the title, the UIN label and the typing line read
  // below, so it has to come first.
  SetContact(uin, nick);
  // When the nick is the UIN itself (nick "123", UIN "123"), the shorter caption is chosen so the
  // number is not shown twice.
  setWindowTitle(FNick != FUin ? T(texts::kCaptionWithNick).arg(FNick, FUin)
                               : T(texts::kCaption).arg(FUin));

  auto* lblUIN = new QLabel(FUin);
  lblUIN->setObjectName(QStringLiteral("lblUIN"));
  FTranscript = new QTextBrowser;
  FTranscript->setObjectName(QStringLiteral("Transcript"));
  // The browser does not follow links itself; anchorClicked below hands each address to the window
  // director instead.
  FTranscript->setOpenLinks(false);
  FInput = new QPlainTextEdit;
  FInput->setObjectName(QStringLiteral("memoInput"));
  // Fixed at four lines of the input's font, so the transcript, added with stretch 1, takes all
  // extra height when the window grows.
  FInput->setFixedHeight(FInput->fontMetrics().lineSpacing() * 4);
  FBtnSend = new QPushButton(TA(texts::kSend));
  FBtnSend->setObjectName(QStringLiteral("btnSend"));
  auto* btnClose = new QPushButton(TA(texts::kClose));
  btnClose->setObjectName(QStringLiteral("btnClose"));

  auto* layout = new QVBoxLayout(this);
  auto* head = MessageHeader({lblUIN});
  head->addWidget(AddContactButton(), 0, Qt::AlignTop);
  layout->addLayout(head);
  layout->addWidget(FTranscript, 1);
  FTypingLine = new TTypingLine(FNick);
  layout->addWidget(FTypingLine);
  layout->addWidget(FInput);
  layout->addWidget(new TButtonPairBar(FBtnSend, btnClose));

  connect(FTranscript, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { FWindows.OpenWebAddress(url.toString()); });
  // The input is capped at the same length as the single-message form's.
  LimitPlainText(FInput, TSendMsgForm::kMaxChars);
  connect(FInput, &QPlainTextEdit::textChanged, this, &TConversationForm::InputChange);
  connect(FBtnSend, &QPushButton::clicked, this, &TConversationForm::SendTyped);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  // Typing notices arrive for every contact with a std::string UIN; only those for this window's
  // contact reach the typing line.
  connect(&FSession.Bridge(), &TClientBridge::Typing, this,
          [this](const std::string& uin, icq::TTypingState state) {
            if (QString::fromStdString(uin) == FUin) FTypingLine->Notice(state);
          });
  // Whatever window shows their message, they are done typing it.
  connect(&FSession, &TSession::MessageArrived, this, [this](const QString& uin) {
    if (uin == FUin) FTypingLine->Clear();
  });
  // The filter lets Enter send from the input (see eventFilter).
  FInput->installEventFilter(this);
  SendTypingFrom(FInput);
  SetEscapeCloses(true);

  // History is read once, here; entries go through Append in order, so the newest ends up at the
  // bottom.
  for (const THistoryEntry& entry : ReadRecentHistory(FSession.DataDir(), FUin, recentEntries))
    Append(entry);
  // textChanged has not fired for the empty box yet, so the Send button gets its starting state by
  // hand.
  InputChange();
  resize(420, 420);
  FInput->setFocus();
}

void TConversationForm::Receive(const QString& message, const QString& dateText) {
  // A live message has an empty dateText and gets the current local time; a stored one keeps the
  // sender's time.
  const QString when = ReceivedWhen(dateText);
  Append({THistoryDirection::Incoming, FNick, when, message});
}

void TConversationForm::SendTyped() {
  const QString text = FInput->toPlainText();
  // Enter reaches this even while Send is disabled, so whitespace-only text is refused here as
  // well.
  if (text.trimmed().isEmpty()) return;
  // Offline: told, and the text stays for a later try.
  const std::optional<QString> when = SendText(text);
  // No time back means nothing was sent; the box is left as it is.
  if (!when) return;
  Append({THistoryDirection::Outgoing, FNick, *when, text});
  FInput->clear();
}

void TConversationForm::Append(const THistoryEntry& entry) {
  const bool incoming = entry.Direction == THistoryDirection::Incoming;
  // Outgoing entries always show the translated "me" label, whatever nick they carry.
  const QString who = incoming ? entry.Nick : T(texts::kMe);
  // Nick and date are HTML-escaped; the text goes through LinkifiedHtml, whose anchors are what
  // anchorClicked reacts to. Incoming is dark red, outgoing dark blue.
  FTranscript->append(
      QStringLiteral("<b style=\"color:%1\">%2</b> <span style=\"color:gray\">[%3]</span><br>%4")
          .arg(incoming ? QStringLiteral("#b00000") : QStringLiteral("#0000b0"),
               who.toHtmlEscaped(), entry.Date.toHtmlEscaped(), LinkifiedHtml(entry.Text)));
  // A little air between entries.
  if (FTranscript->document()->blockCount() > 1) {
    // Only the newest block gets the 6-pixel top margin; the first entry (a single block) gets
    // none.
    QTextCursor last(FTranscript->document()->lastBlock());
    QTextBlockFormat spaced = last.blockFormat();
    spaced.setTopMargin(6);
    last.setBlockFormat(spaced);
  }
  FTranscript->verticalScrollBar()->setValue(FTranscript->verticalScrollBar()->maximum());
}

void TConversationForm::InputChange() {
  // Same rule as SendTyped: Send is enabled only when the box holds more than whitespace.
  FBtnSend->setEnabled(!FInput->toPlainText().trimmed().isEmpty());
}

bool TConversationForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FInput && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Both the main Return key and the keypad Enter key are handled.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Any combination with Shift inserts a line break by hand, because the key event is
      // swallowed below; Enter with other modifiers sends.
      if (key->modifiers() & Qt::ShiftModifier)
        FInput->insertPlainText(QStringLiteral("\n"));
      else
        SendTyped();
      // Swallowing the key keeps QPlainTextEdit from adding its own line break after the send or
      // on top of the inserted one.
      return true;
    }
  }
  // Every other event, including all other keys in the input, goes to TMessageWindow's filter.
  return TMessageWindow::eventFilter(watched, event);
}

}  // namespace velmo
