#pragma once
// Every FLAP frame the client sends or receives, one row each, with the hex
// dump of the selected one. Created hidden at start; closing only hides it.

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <deque>

class QPlainTextEdit;
class QTreeWidget;

namespace velmo {

class TClientBridge;

class TPktDumpForm final : public QWidget {
  Q_OBJECT

 public:
  // Frames kept at most; the oldest rows go first, so a long session does
  // not grow without bound.
  static constexpr int kMaxRows = 5000;
  static constexpr int kMaxFrameBytes = 8192;

  explicit TPktDumpForm(const QList<QIcon>& statusIcons);

  // Adds every frame the bridge's client sends or receives.
  void ConnectTo(TClientBridge& bridge);
  void AddPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming);
  int RowCount() const;
  QTreeWidget* List() const { return ListView1_; }
  QString DumpText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowSelected();

  QList<QIcon> icons_;
  QTreeWidget* ListView1_;
  QPlainTextEdit* Memo1_;
  std::deque<QByteArray> frames_;  // in the order of the rows
};

}  // namespace velmo
