#!/usr/bin/python3
"""An FTP or FTPS server on 127.0.0.1 for the upload tests.

  ftp_server.py --root DIR --user U --password P --port-file FILE
                [--tls CERT KEY] [--log FILE] [--drop NAME BYTES] [--stall]
                [--pwd TEXT]

The chosen port is written to the port file once the server listens. Every
command a client sends goes to the log, one per line. --drop closes the data
connection of the first upload whose file name starts with NAME once BYTES
have arrived, as a dropped line would. --stall answers logins and then
never answers a transfer. --pwd answers PWD with TEXT as the folder
(backslash escapes decoded), as a hostile server might.
"""
import argparse
import codecs
import logging
import os
import ssl
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

args = None
dropped = False


def note_command(cmd, arg):
    if args.log:
        with open(args.log, "a") as log:
            log.write(cmd + (" " + arg if arg else "") + "\n")
    if args.stall and cmd in ("STOR", "APPE", "RETR", "SIZE"):
        time.sleep(3600)


class LoggingHandler(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        note_command(cmd, arg)
        return super().pre_process_command(line, cmd, arg)

    def ftp_PWD(self, line):
        if args.pwd is None:
            return super().ftp_PWD(line)
        self.respond('257 "%s" is the current directory.' % codecs.decode(args.pwd, "unicode_escape"))


class DroppingDTP(DTPHandler):
    received = 0

    def handle_read(self):
        global dropped
        super().handle_read()
        upload = getattr(self, "file_obj", None)
        if dropped or not args.drop or upload is None or self.receive is False:
            return
        name = os.path.basename(getattr(upload, "name", ""))
        if name.startswith(args.drop[0]) and self.tot_bytes_received >= int(args.drop[1]):
            dropped = True
            upload.flush()
            # The line goes: data and control connection at once.
            control = self.cmd_channel
            self.close()
            control.close()

    # The loop calls this name, bound to the base's reader otherwise.
    handle_read_event = handle_read


def tls_handler_class():
    from OpenSSL import SSL
    from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler

    class TlsDTP(TLS_DTPHandler, DroppingDTP):
        # This pyftpdlib closes a data connection that is readable before
        # its transfer command, which a TLS handshake made at once is.
        def readable(self):
            if not self._ssl_established and not self.receive and not self._initialized:
                return True
            return super().readable()

    class Handler(TLS_FTPHandler):
        tls_control_required = True
        tls_data_required = True
        dtp_handler = TlsDTP

        def pre_process_command(self, line, cmd, arg):
            note_command(cmd, arg)
            return super().pre_process_command(line, cmd, arg)

    context = SSL.Context(SSL.TLS_SERVER_METHOD)
    context.use_certificate_chain_file(args.tls[0])
    context.use_privatekey_file(args.tls[1])
    Handler.ssl_context = context
    return Handler


def main():
    global args
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--tls", nargs=2)
    parser.add_argument("--log")
    parser.add_argument("--drop", nargs=2)
    parser.add_argument("--stall", action="store_true")
    parser.add_argument("--pwd")
    args = parser.parse_args()
    logging.basicConfig(level=logging.DEBUG if os.environ.get("FTP_DEBUG") else logging.CRITICAL)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = tls_handler_class() if args.tls else LoggingHandler
    if not args.tls:
        handler.dtp_handler = DroppingDTP
    handler.authorizer = authorizer
    handler.passive_ports = None
    handler.banner = "test server"
    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(port))
    os.rename(args.port_file + ".tmp", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
