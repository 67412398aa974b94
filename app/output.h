#pragma once

// What the program writes goes out whole, or the user hears why not: a full disk, a closed
// pipe's reader gone, a read that failed. Said in one line, as the standard tools say it,
// and the program ends with a status other than 0.

// Sends what is left of standard output on its way; when it cannot be written, or could not
// earlier, says so and gives commandline::inputOutputStatus in place of a `status` of 0.
int finishedOutput(int status);

// Sends what was written so far on its way, remembering why it failed if it did.
void flushOutput();

// Says that standard input could not be read to its end, and why (an errno).
void sayInputError(int error);
