# Cross-builds for 32-bit Arm Linux with the hard-float ABI, Debian's armhf (ARMv7 with VFPv3),
# with Debian's GNU cross compiler.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
