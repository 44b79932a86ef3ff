#pragma once

// The name box takes letters A-Z and a-z, the space, and the backspace (8)
// and delete (127) characters; every other typed character is refused.
[[nodiscard]] constexpr bool isAcceptedNameCharacter(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == ' ' ||
           code == 8 || code == 127;
}
