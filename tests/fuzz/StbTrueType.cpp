// stb_truetype compiled into the font fuzz target, so the sanitizers watch its reads: the copy in the system's
// stb library is not instrumented, and a read past the font's bytes there would go unseen. These definitions
// take the place of the library's in this one program.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
