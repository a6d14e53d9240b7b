# Writes the static site (cmake -P): the page's files from PAGE, the bundle from OUT, into SITE.
# The bundle's version is a digest of its files: the service worker carries it, so a browser that
# sees a new build replaces its offline copy, and bundle.json tells the loader what to download.
set(bundle rumble.js rumble.wasm rumble.data rumble-data.js icon-192.png icon-512.png)
file(MAKE_DIRECTORY "${SITE}")

set(digests "")
set(sizes "")
foreach(name IN LISTS bundle)
  file(COPY_FILE "${OUT}/${name}" "${SITE}/${name}" ONLY_IF_DIFFERENT)
  file(SHA256 "${OUT}/${name}" digest)
  string(APPEND digests "${digest}")
  file(SIZE "${OUT}/${name}" size)
  string(APPEND sizes "    \"${name}\": ${size},\n")
endforeach()

file(GLOB page RELATIVE "${PAGE}" "${PAGE}/*.html" "${PAGE}/*.js" "${PAGE}/*.css" "${PAGE}/*.webmanifest")
list(REMOVE_ITEM page sw.js)
foreach(name IN LISTS page)
  file(COPY_FILE "${PAGE}/${name}" "${SITE}/${name}" ONLY_IF_DIFFERENT)
  file(SHA256 "${PAGE}/${name}" digest)
  string(APPEND digests "${digest}")
endforeach()
# The install sheet's picture of play; the browser fetches it only for that sheet, so it stays
# out of the offline copy.
file(COPY_FILE "${PAGE}/../docs/pictures/fight.png" "${SITE}/screenshot-fight.png" ONLY_IF_DIFFERENT)
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)

# "./" is the page itself, as a start from the home screen asks for it.
set(cached "  './',\n  './bundle.json',\n")
foreach(name IN LISTS page bundle)
  string(APPEND cached "  './${name}',\n")
endforeach()
file(READ "${PAGE}/sw.js" worker)
string(REPLACE "@RUMBLE_VERSION@" "${version}" worker "${worker}")
string(REPLACE "  '@RUMBLE_FILES@',\n" "${cached}" worker "${worker}")
file(WRITE "${SITE}/sw.js.new" "${worker}")
file(COPY_FILE "${SITE}/sw.js.new" "${SITE}/sw.js" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE}/sw.js.new")

string(REGEX REPLACE ",\n$" "\n" sizes "${sizes}")
file(WRITE "${SITE}/bundle.json" "{\n  \"version\": \"${version}\",\n  \"sizes\": {\n${sizes}  }\n}\n")
