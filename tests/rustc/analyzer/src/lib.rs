//! Only builds the plug-in; the calls that the server expands are in `cases/`.
