// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture file written whole or not at all.
#include <string>
#include <string_view>

namespace vorn {

// Writes the bytes to a new file beside path and renames it over path once
// every byte is written, so that a failed write leaves an older file as it
// was. False with the French message "impossible d'écrire l'image PATH :
// REASON", REASON the system's (permission, missing folder, full disk...).
bool WritePictureFile(const std::string& path, std::string_view bytes, std::string& error);

} // namespace vorn
