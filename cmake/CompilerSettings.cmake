# Warnings, floating-point rules and sanitizers shared by every target.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(ZORVALIN_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# The fee formulas rely on every product and sum being rounded on its own:
# no fused multiply-add, no fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(ZORVALIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
