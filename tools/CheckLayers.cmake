# Run by the build, with SRC set to the source folder. It fails on an include that crosses a layer: the engine
# knows nothing of the game, and only the engine's source files know the libraries that it stands on.
set(LIBRARY "#include [<\"](SDL|GLES|EGL|sqlite|bt[A-Z]|[Bb]ullet|LinearMath|curl|jni|nlohmann|pugi|tiny_gltf)")
set(GAME "#include \"(foundation|shooting|modes|screens|hud|economy|platform)/")
# Headers that the engine keeps to itself.
set(INTERNAL "#include \"engine/(render/Gl|host/Jni|core/World|core/Scheduler)\\.h")

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(source ${sources})
  if(source MATCHES "^engine/")
    file(STRINGS ${SRC}/${source} crossings REGEX "${GAME}")
  else()
    file(STRINGS ${SRC}/${source} crossings REGEX "${LIBRARY}|${INTERNAL}")
  endif()
  if(crossings)
    message(SEND_ERROR "src/${source} crosses a layer: ${crossings}")
  endif()
endforeach()
