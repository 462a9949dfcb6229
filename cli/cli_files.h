// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture files: a file is written whole or not at all, through what the
// name is.
#include <string>
#include <string_view>

namespace vorn {

// Writes the bytes to path. A plain file (or a new one) is written to a new
// file beside it and renamed over it once every byte is written, so that a
// failed write leaves an older file as it was; a symbolic link's file is
// written so, beside the file it leads to, and the link stays; a FIFO or a
// device is written directly. A file the user may not write is refused.
// False with the French message "impossible d'écrire l'image PATH : REASON",
// REASON the system's (permission, missing folder, full disk...).
bool WritePictureFile(const std::string& path, std::string_view bytes, std::string& error);

// Whether two names lead to one file: the same file through links, hard links
// or spellings ("f.svg", "./f.svg"), or the same name for a file to be made.
bool SamePictureFile(const std::string& a, const std::string& b);

} // namespace vorn
