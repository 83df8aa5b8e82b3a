// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSession.h"

// Hands the process arguments to RunCli and returns its exit status.
int main(int argc, char** argv) { return velmo::cli::RunCli(argc, argv); }
