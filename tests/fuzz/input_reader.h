// The fuzzer's input read off its front, for the targets that take it apart into pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads bytes off the front of the fuzzer's input; past its end everything reads as zero.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned Byte() { return at_ < size_ ? data_[at_++] : 0; }
  unsigned Word() { return Byte() | Byte() << 8; }
  std::string Bytes(std::size_t count) {
    const std::size_t n = count < size_ - at_ ? count : size_ - at_;
    std::string bytes(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return bytes;
  }
  std::string Rest() { return Bytes(size_ - at_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};
