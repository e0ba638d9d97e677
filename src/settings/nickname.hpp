#pragma once
// nickname.dat: the code points of `kvt::nickname`, four little-endian bytes each, and nothing else.

/// A file that is missing or unreadable gives a warning and an empty nickname.
void load_nickname();

/// An empty nickname leaves the file alone. Throws `kvt::Error` when it cannot be written.
void save_nickname();
