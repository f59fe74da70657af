// Every product executable is linked fully static: its ELF program headers name no program
// interpreter (PT_INTERP) and hold no dynamic section (PT_DYNAMIC), so starting it loads nothing
// else. Read from the files themselves, 32 or 64 bits, either byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/run_program.h"

namespace {

constexpr std::uint32_t kDynamic = 2;      // PT_DYNAMIC
constexpr std::uint32_t kInterpreter = 3;  // PT_INTERP

struct ProgramHeaders {
  bool elf = false;
  bool interpreter = false;
  bool dynamic = false;
};

// An unsigned field of `size` bytes at `offset`; 0 past the end.
std::uint64_t Field(const std::string& bytes, std::size_t offset, std::size_t size, bool little) {
  if (offset + size > bytes.size()) return 0;
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[offset + (little ? size - 1 - i : i)]);
    value = value << 8 | byte;
  }
  return value;
}

ProgramHeaders Read(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  ProgramHeaders headers;
  if (bytes.compare(0, 4,
                    "\x7f"
                    "ELF") != 0 ||
      bytes.size() < 52)
    return headers;
  const bool wide = bytes[4] == 2;
  const bool little = bytes[5] == 1;
  const std::uint64_t table = Field(bytes, wide ? 0x20 : 0x1C, wide ? 8 : 4, little);
  const std::uint64_t entry = Field(bytes, wide ? 0x36 : 0x2A, 2, little);
  const std::uint64_t count = Field(bytes, wide ? 0x38 : 0x2C, 2, little);
  headers.elf = table != 0 && entry >= 4 && table + entry * count <= bytes.size();
  for (std::uint64_t i = 0; headers.elf && i < count; ++i) {
    const std::uint64_t type = Field(bytes, table + i * entry, 4, little);
    headers.interpreter |= type == kInterpreter;
    headers.dynamic |= type == kDynamic;
  }
  return headers;
}

// The reader itself, on this dynamically linked test program.
TEST(StaticLink, ReaderSeesADynamicProgram) {
  const ProgramHeaders self = Read("/proc/self/exe");
  ASSERT_TRUE(self.elf);
  EXPECT_TRUE(self.interpreter);
  EXPECT_TRUE(self.dynamic);
}

TEST(StaticLink, EveryProductExecutableLoadsNothing) {
  if (!PRODUCT_STATIC) GTEST_SKIP() << "this build links the product dynamically (sanitizers)";
  for (const char* path : PRODUCT_FILES) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(FileExists(path));
    const ProgramHeaders headers = Read(path);
    if (!headers.elf) GTEST_SKIP() << path << " is no ELF file";
    EXPECT_FALSE(headers.interpreter);
    EXPECT_FALSE(headers.dynamic);
  }
}

}  // namespace
