#pragma once
// "WordServer/newquelt.json": the strategy configuration from a file, sent with a UTF-8 byte-order
// mark as the content server sends it. A fault mode can be chosen per request, either with the
// query "?fault=MODE" or with the path prefix "/fault/MODE" (so the game's server setting alone
// selects it):
//   slow          the reply comes only after the slow delay (past the game's time-out)
//   500           HTTP 500
//   empty         an empty body
//   bom-only      the byte-order mark and nothing else
//   not-json      a body that is not JSON
//   no-update     the document without "Update"
//   no-strategies the document without "Strategies"
//   no-bom        the document without the byte-order mark
#include <httplib.h>

class DevServer;

void addConfigRoutes(httplib::Server& server, DevServer& devServer);
