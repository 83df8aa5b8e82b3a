// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value label of the user-information window: a placeholder when the
// value is missing, the value as plain text, or the value as a link that
// reports clicks.

#include <QCoreApplication>
#include <QLabel>

namespace velmo {

inline constexpr char kNotSpecified[] = QT_TRANSLATE_NOOP("Velmo", "<not specified>");
inline constexpr char kNotPublished[] = QT_TRANSLATE_NOOP("Velmo", "<not published>");

class TInfoLabel final : public QLabel {
  Q_OBJECT

 public:
  // The colour of link labels.
  static constexpr QRgb kLinkColor = qRgb(100, 138, 203);

  explicit TInfoLabel(QWidget* parent = nullptr);

  // No value: the placeholder, disabled. A value: enabled, plain or as a link.
  void SetInfo(bool hasValue, const QString& text, bool asLink = false,
               const QString& placeholder = QCoreApplication::translate("Velmo", kNotSpecified));
  // The shorthand for a text that is a value when not empty.
  void SetValue(const QString& text, bool asLink = false) {
    SetInfo(!text.isEmpty(), text, asLink);
  }
  bool IsLink() const { return FLink; }

 signals:
  // A left click on an enabled link.
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool FLink = false;
};

}  // namespace velmo
