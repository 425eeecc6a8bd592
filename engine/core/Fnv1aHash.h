#pragma once
// A 64-bit FNV-1a hash fed value by value. Numbers go in as little-endian bytes whatever the machine, so
// the same input hashes the same everywhere; floats go in as their bit patterns, not their values.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

class Fnv1aHash {
 public:
  void AddBytes(const unsigned char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) AddByte(bytes[i]);
  }
  void AddU64(uint64_t value) {
    for (int i = 0; i < 8; ++i) AddByte(static_cast<unsigned char>(value >> (8 * i)));
  }
  void AddU32(uint32_t value) {
    for (int i = 0; i < 4; ++i) AddByte(static_cast<unsigned char>(value >> (8 * i)));
  }
  void AddInt(int value) { AddU32(static_cast<uint32_t>(value)); }
  void AddFloat(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    AddU32(bits);
  }

  uint64_t Value() const { return m_value; }

 private:
  static constexpr uint64_t c_offsetBasis = 0xcbf29ce484222325ull;
  static constexpr uint64_t c_prime = 0x100000001b3ull;

  void AddByte(unsigned char byte) {
    m_value ^= byte;
    m_value *= c_prime;
  }

  uint64_t m_value = c_offsetBasis;
};

}  // namespace engine
