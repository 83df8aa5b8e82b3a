// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the message, URL and SMS windows share: a top-level window of its
// own that is freed when closed, the message icon, Escape to close,
// Ctrl+Enter to send, and the pair of buttons centred at the bottom.

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

class QPlainTextEdit;

namespace velmo {

class TSession;
class TTypingSender;
class TWindowDirector;

// Drawn here: the icon files hold only the status icons.
QIcon MessageIcon();
// The message icon beside a column of labels (contact, time), as every
// message window opens.
QHBoxLayout* MessageHeader(std::initializer_list<QWidget*> lines);

class TMessageWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TMessageWindow(TWindowDirector& windows);

  const QString& Uin() const { return FUin; }
  const QString& Nick() const { return FNick; }
  // Closed and only waiting to be deleted: nothing more goes into it.
  bool Closed() const { return FClosed; }

 protected:
  void SetContact(const QString& uin, const QString& nick);
  void SetEscapeCloses(bool on) { FEscapeCloses = on; }
  // "Əlavə et" for a contact not on the list: opens the add window, and
  // goes once the contact is listed. Call after SetContact.
  QPushButton* AddContactButton();
  // Ctrl+Enter in `editor` (or anywhere in the window) clicks `button`
  // when it is enabled, and inserts nothing.
  void SetCtrlEnterButton(QPushButton* button, std::initializer_list<QWidget*> editors);
  // Typing in `editor` tells the contact (TTypingSender); closing the
  // window, like clearing the editor once the message is sent, tells them
  // it is over.
  void SendTypingFrom(QPlainTextEdit* editor);
  // Hands `text` to the engine for this contact and logs it in the
  // history. The time it was logged with, or nothing when offline (the
  // user is told; the caller keeps the text).
  std::optional<QString> SendText(const QString& text);

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  TWindowDirector& FWindows;
  TSession& FSession;
  QString FUin;
  QString FNick;

 private:
  bool HandleCtrlEnter(QKeyEvent* event);

  bool FEscapeCloses = false;
  bool FClosed = false;
  QPushButton* FCtrlEnterButton = nullptr;
  TTypingSender* FTypingSender = nullptr;
};

// Two buttons placed on every resize as a pair around the middle: the left
// one's left edge at width/2 - its width - 8, the right one's at width/2 + 8.
class TButtonPairBar final : public QWidget {
  Q_OBJECT

 public:
  TButtonPairBar(QPushButton* left, QPushButton* right, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPushButton* FLeft;
  QPushButton* FRight;
};

}  // namespace velmo
