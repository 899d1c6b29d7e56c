# `make install` (cmake --install): the game folder goes to
# PREFIX/${ZV_INSTALL_GAME_DIR} (the program, engines/ and the data; their
# rules are beside their targets), and around it:
# - PREFIX/bin/zorvane, a relative link to the program: the game finds its
#   folder through the program's own path, from wherever it is started;
# - the mark that makes the game folder an installed copy, never written by
#   the game (see shell/game_folder.h);
# - the desktop entry in share/applications (the icon: tools/datagen_icon);
# - the README in share/doc/zorvane.
# DESTDIR is honoured throughout; every path is worked out at install time,
# so `cmake --install build --prefix DIR` works as well.

install(FILES ${PROJECT_SOURCE_DIR}/data/install/installed.txt DESTINATION ${ZV_INSTALL_GAME_DIR})

install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(RELATIVE_PATH program \"\${CMAKE_INSTALL_PREFIX}/bin\"
       \"\${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_GAME_DIR}/zorvane\")
  message(STATUS \"Installing: \${bin}/zorvane -> \${program}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK \"\${program}\" \"\${bin}/zorvane\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/zorvane\")
")

# The entry names the program by its full path, so the game starts from the
# menu even where PREFIX/bin is not on the search path.
set(desktop_entry ${CMAKE_BINARY_DIR}/install/zorvane.desktop)
install(CODE "
  set(ZV_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/zorvane\")
  configure_file(\"${PROJECT_SOURCE_DIR}/data/install/zorvane.desktop.in\" \"${desktop_entry}\" @ONLY)
")
install(FILES ${desktop_entry} DESTINATION share/applications)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/zorvane)
