// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message boxes: modal, with the given title and text. Tests
// find and close them as a user would.

#include "app/FileError.h"

#include <QString>

class QWidget;

namespace velmo {

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text);

// A question with Yes and No; true for Yes.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

// A file that could not be read or written: names the file and the reason.
void ShowFileError(QWidget* parent, const TFileError& error);

}  // namespace velmo
