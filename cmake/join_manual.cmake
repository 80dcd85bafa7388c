# Joins the chapters of the user's manual (docs/manual/*.md, in name order) into
# one text file. Called by the build: cmake -DSRC=<folder> -DOUT=<file> -P join_manual.cmake
file(GLOB chapters "${SRC}/*.md")
list(SORT chapters)
set(text "")
foreach(chapter IN LISTS chapters)
  file(READ "${chapter}" body)
  string(APPEND text "${body}\n\n")
endforeach()
file(WRITE "${OUT}.tmp" "${text}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
