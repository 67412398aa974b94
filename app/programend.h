#pragma once

// Ending the program. The window's Exit and its close, a pick made from the command line and
// --print all end here, so that whatever has to happen before the process goes happens for
// each of them, in this order: what was written to standard output goes out (or a line says
// that it could not, and the status is not 0), a colour the program copied stays on the
// clipboard, and the process ends with the status.
[[noreturn]] void endTheProgram(int status = 0);
