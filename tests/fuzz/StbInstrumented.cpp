// stb_truetype and stb_image compiled into the image and font fuzz target, so the sanitizers watch their reads
// and their branches guide the fuzzer: the copies in the system's stb library are not instrumented, and a read
// past a file's bytes there would go unseen. These definitions take the place of the library's in this one
// program.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
