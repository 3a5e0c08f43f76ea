# Writes OUT: a table of every file under ROOT (name relative to ROOT, text).
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*)
list(SORT files)
set(body "")
foreach(name ${files})
  file(READ ${ROOT}/${name} text)
  string(APPEND body "    {\"${name}\", R\"mavrelfixture(${text})mavrelfixture\"},\n")
endforeach()
file(WRITE ${OUT}.tmp
"// Generated from the fixtures folder; do not edit.
#include \"devserver/DevServerFixture.h\"

#include <map>

namespace mavrel {

const std::map<std::string, std::string>& DevServerFixtures() {
    static const std::map<std::string, std::string> fixtures = {
${body}    };
    return fixtures;
}

}  // namespace mavrel
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
