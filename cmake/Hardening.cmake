# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening that Debian builds with (dpkg-buildflags, hardening=+all),
# in every build: fortified string and memory functions, stack protector and
# stack-clash checks, control-flow protection, position-independent
# executables, read-only relocations bound at start.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "VELMO_HAS${flag}" var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    add_compile_options(${flag})
  endif()
endforeach()
# Fortification needs the optimiser; glibc warns without it (Debug builds).
# Under the sanitizers the fortified copies would bypass their checks of
# the same calls, which are the stricter ones.
if(NOT VELMO_ASAN AND NOT VELMO_FUZZ)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
