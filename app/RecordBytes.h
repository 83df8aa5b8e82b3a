#pragma once
// Little-endian fields of the fixed-size records in the program's files.
// Offsets are absolute within one record; short strings are a length byte
// followed by at most a fixed number of characters.

#include <QByteArray>
#include <cstdint>
#include <string>

namespace velmo {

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
  // Texts longer than maxLen are cut to maxLen bytes.
  void PutShortString(int offset, int maxLen, const std::string& text);

  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

class TRecordReader {
 public:
  // `bytes` must hold at least the whole record.
  explicit TRecordReader(const char* bytes) : bytes_(bytes) {}

  std::uint8_t GetU8(int offset) const;
  bool GetBool(int offset) const;
  std::uint16_t GetU16(int offset) const;
  std::uint32_t GetU32(int offset) const;
  std::int32_t GetI32(int offset) const;
  double GetDouble(int offset) const;
  // A length byte above maxLen (a damaged file) is taken as maxLen, so a
  // string never reaches into the next field.
  std::string GetShortString(int offset, int maxLen) const;

 private:
  const char* bytes_;
};

}  // namespace velmo
