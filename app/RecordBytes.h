// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian fields of the fixed-size records in the program's files.
// Offsets are absolute within one record; short strings are a length byte
// followed by at most a fixed number of characters.
//
// Texts are Windows-1251 bytes in the files, whatever code page the wire
// uses, and UTF-8 in memory; a character Windows-1251 lacks is stored as "?".

#include <QByteArray>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmo {

std::string RecordTextToUtf8(std::string_view bytes);
std::string Utf8ToRecordText(std::string_view text);

class TRecordWriter {
 public:
  // A zero-filled record of `size` bytes, so reserved bytes and the unused
  // tails of strings are always written as zero.
  explicit TRecordWriter(int size);

  void PutU8(int offset, std::uint8_t value);
  void PutBool(int offset, bool value);
  void PutU16(int offset, std::uint16_t value);
  void PutU32(int offset, std::uint32_t value);
  void PutI32(int offset, std::int32_t value);
  void PutDouble(int offset, double value);
  // UTF-8 text stored in the record's code page; longer texts are cut to
  // maxLen bytes.
  void PutShortString(int offset, int maxLen, const std::string& text);
  // The bytes as they are (scrambled passwords).
  void PutShortBytes(int offset, int maxLen, const std::string& bytes);

  const QByteArray& Bytes() const { return FBytes; }

 private:
  QByteArray FBytes;
};

class TRecordReader {
 public:
  // `bytes` must hold at least the whole record.
  explicit TRecordReader(const char* bytes) : FBytes(bytes) {}

  std::uint8_t GetU8(int offset) const;
  bool GetBool(int offset) const;
  std::uint16_t GetU16(int offset) const;
  std::uint32_t GetU32(int offset) const;
  std::int32_t GetI32(int offset) const;
  double GetDouble(int offset) const;
  // A length byte above maxLen (a damaged file) is taken as maxLen, so a
  // string never reaches into the next field.
  // The text as UTF-8.
  std::string GetShortString(int offset, int maxLen) const;
  std::string GetShortBytes(int offset, int maxLen) const;

 private:
  const char* FBytes;
};

// The two sides of a record's field list: each record names its fields
// once, in a function template that a TFieldWriter or a TFieldReader walks.
class TFieldWriter {
 public:
  explicit TFieldWriter(int size) : FWriter(size) {}

  void Number(int offset, std::uint8_t value) { FWriter.PutU8(offset, value); }
  void Number(int offset, bool value) { FWriter.PutBool(offset, value); }
  void Number(int offset, std::uint16_t value) { FWriter.PutU16(offset, value); }
  void Number(int offset, std::uint32_t value) { FWriter.PutU32(offset, value); }
  void Number(int offset, std::int32_t value) { FWriter.PutI32(offset, value); }
  void Number(int offset, double value) { FWriter.PutDouble(offset, value); }
  void Text(int offset, int maxLen, const std::string& text) {
    FWriter.PutShortString(offset, maxLen, text);
  }

  TRecordWriter& Raw() { return FWriter; }
  const QByteArray& Bytes() const { return FWriter.Bytes(); }

 private:
  TRecordWriter FWriter;
};

class TFieldReader {
 public:
  explicit TFieldReader(const char* bytes) : FReader(bytes) {}

  void Number(int offset, std::uint8_t& value) const { value = FReader.GetU8(offset); }
  void Number(int offset, bool& value) const { value = FReader.GetBool(offset); }
  void Number(int offset, std::uint16_t& value) const { value = FReader.GetU16(offset); }
  void Number(int offset, std::uint32_t& value) const { value = FReader.GetU32(offset); }
  void Number(int offset, std::int32_t& value) const { value = FReader.GetI32(offset); }
  void Number(int offset, double& value) const { value = FReader.GetDouble(offset); }
  void Text(int offset, int maxLen, std::string& text) const {
    text = FReader.GetShortString(offset, maxLen);
  }

  const TRecordReader& Raw() const { return FReader; }

 private:
  TRecordReader FReader;
};

}  // namespace velmo
