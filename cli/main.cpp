#include "cli/CliSession.h"

int main(int argc, char** argv) { return velmo::cli::RunCli(argc, argv); }
