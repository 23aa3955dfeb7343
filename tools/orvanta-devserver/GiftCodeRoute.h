#pragma once
// "cgi-bin/WordServer/giftcode.py?code=CODE": the gift-code script. Its replies come from a JSON
// file of code -> reply text (--gift-codes FILE), sent as plain text exactly as written, so a test
// can make the server answer anything; an unknown code is answered "error", as the real script does.
// The file is read at each request, so it may be changed while the server runs.
#include <httplib.h>

class DevServer;

void addGiftCodeRoutes(httplib::Server& server, DevServer& devServer);
