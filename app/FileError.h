#pragma once
// How the program's own files report failure: the operation ends, the file
// is closed, and the caller learns which file failed and why.

#include <QString>
#include <optional>

namespace velmo {

struct TFileError {
  QString FileName;  // full path of the file that failed
  QString Reason;    // what the system said

  // One line for a message box: the file and the reason.
  QString Text() const;
};

// Empty on success.
using TFileStatus = std::optional<TFileError>;

}  // namespace velmo
