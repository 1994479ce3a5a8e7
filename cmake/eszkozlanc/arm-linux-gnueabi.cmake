# Cross-builds for 32-bit Arm Linux with the soft-float ABI, Debian's armel (ARMv5TE), with
# Debian's GNU cross compiler.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
