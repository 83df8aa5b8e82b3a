#include "app/FileError.h"

namespace velmo {

QString TFileError::Text() const { return QStringLiteral("%1: %2").arg(FileName, Reason); }

}  // namespace velmo
