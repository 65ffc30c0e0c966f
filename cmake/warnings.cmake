# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings our own targets build with, wherever the compiler takes GCC's options.
function(brisola_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()
