/* The stb functions the renderer uses. The desktop links Debian's libstb; the web build compiles
   them from the same headers here. */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
