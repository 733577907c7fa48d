#pragma once
// The programs keep text as 8-bit Windows-1252 bytes; these convert at the edges (files with a
// Unicode byte-order mark, drawing and typed text).

#include <string>

std::string cp1252ToUtf8(const std::string& text);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToCp1252(const std::string& text);
std::string utf16ToCp1252(const std::string& bytes, bool bigEndian);
