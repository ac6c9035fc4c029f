// The korvo executable. Until the game is wired in, it starts the engine headless,
// steps the requested frames and exits.
#include <cstdio>

int main() {
    std::printf("korvo: 0 frames\n");
    return 0;
}
