# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, against the target's
# libraries in /usr/aarch64-linux-gnu. The programs run under qemu-user; the test programs, which
# are dynamic and use iconv for their expected texts, with Debian's own arm64 runtime (libc6:arm64
# and libstdc++6:arm64, installed beside the host's), since the cross libraries carry no iconv
# modules. The product's executables are static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
