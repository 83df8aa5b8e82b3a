#pragma once
// A plain window with a system notice (SMS results and the like) and a
// button that closes it; freed when closed.

#include <QWidget>

namespace velmo {

class TNoticeForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TNoticeForm(const QString& text);
  QString Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace velmo
