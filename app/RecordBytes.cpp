// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordBytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "icq/core/CodePage.h"

namespace velmo {

namespace {
const std::string kRecordCodePage = "CP1251";
}

std::string RecordTextToUtf8(std::string_view bytes) {
  // Most texts are ASCII, the same in both; the code page's table is looked
  // up by name, which costs more than the text when a file is read whole.
  if (std::all_of(bytes.begin(), bytes.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(bytes);
  // Any byte at or above 0x80 sends the whole text through the CP1251 table.
  return icq::CodePageTextToUtf8(kRecordCodePage, bytes);
}

std::string Utf8ToRecordText(std::string_view text) {
  return icq::Utf8TextToCodePage(kRecordCodePage, text);
}

// The record starts zero-filled, so a field never written reads back as 0, false or an empty
// string.
TRecordWriter::TRecordWriter(int size) : FBytes(size, '\0') {}

// Offsets are not checked: each field must lie within the size given to the constructor.
void TRecordWriter::PutU8(int offset, std::uint8_t value) {
  FBytes[offset] = static_cast<char>(value);
}

void TRecordWriter::PutBool(int offset, bool value) { PutU8(offset, value ? 1 : 0); }

// Little-endian: 0x1234 puts 0x34 at offset and 0x12 at offset+1.
void TRecordWriter::PutU16(int offset, std::uint16_t value) {
  PutU8(offset, value & 0xFF);
  PutU8(offset + 1, value >> 8);
}

void TRecordWriter::PutU32(int offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) PutU8(offset + i, (value >> (8 * i)) & 0xFF);
}

void TRecordWriter::PutI32(int offset, std::int32_t value) {
  PutU32(offset, static_cast<std::uint32_t>(value));
}

// The double's bit pattern is stored as 8 little-endian bytes; GetDouble reverses this.
void TRecordWriter::PutDouble(int offset, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) PutU8(offset + i, (bits >> (8 * i)) & 0xFF);
}

void TRecordWriter::PutShortString(int offset, int maxLen, const std::string& text) {
  // The text is converted to the code page before it is measured, so maxLen counts code-page
  // bytes.
  PutShortBytes(offset, maxLen, Utf8ToRecordText(text));
}

// A length byte followed by up to maxLen bytes, so the field needs maxLen+1 bytes. With maxLen 20
// and 25 bytes given, 20 is stored and 20 bytes are copied; bytes after the copy are left as they
// were.
void TRecordWriter::PutShortBytes(int offset, int maxLen, const std::string& bytes) {
  const int len = std::min<int>(maxLen, static_cast<int>(bytes.size()));
  PutU8(offset, static_cast<std::uint8_t>(len));
  std::memcpy(FBytes.data() + offset + 1, bytes.data(), len);
}

std::uint8_t TRecordReader::GetU8(int offset) const {
  return static_cast<std::uint8_t>(FBytes[offset]);
}

bool TRecordReader::GetBool(int offset) const { return GetU8(offset) != 0; }

std::uint16_t TRecordReader::GetU16(int offset) const {
  return static_cast<std::uint16_t>(GetU8(offset) | (GetU8(offset + 1) << 8));
}

std::uint32_t TRecordReader::GetU32(int offset) const {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{GetU8(offset + i)} << (8 * i);
  return value;
}

// The cast turns the unsigned bits back into a signed value, so 0xFFFFFFFF reads as -1.
std::int32_t TRecordReader::GetI32(int offset) const {
  return static_cast<std::int32_t>(GetU32(offset));
}

double TRecordReader::GetDouble(int offset) const {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= std::uint64_t{GetU8(offset + i)} << (8 * i);
  return std::bit_cast<double>(bits);
}

std::string TRecordReader::GetShortString(int offset, int maxLen) const {
  return RecordTextToUtf8(GetShortBytes(offset, maxLen));
}

std::string TRecordReader::GetShortBytes(int offset, int maxLen) const {
  // A stored length above maxLen is clipped to maxLen, so a bad length byte cannot read past the
  // field.
  const int len = std::min<int>(maxLen, GetU8(offset));
  return std::string(FBytes + offset + 1, len);
}

}  // namespace velmo
