# A build for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu), its programs run
# on this machine under qemu-aarch64 (Debian's qemu-user): by CTest, by GoogleTest's test discovery
# and by tools/aarch64_tests.sh. Only the model-only build (ZELK_MODEL_ONLY) is meant to be made so,
# with GoogleTest built from source (ZELK_GTEST_SOURCE_DIR), since no library for aarch64 is at hand.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
