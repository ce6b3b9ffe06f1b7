#!/usr/bin/python3
"""An SFTP server on 127.0.0.1 for the upload tests.

  sftp_server.py --root DIR --user U --password P --port-file FILE
                 --host-key KEY [--log FILE] [--refuse-rename-from SUFFIX]
                 [--refusal-delay SECONDS]

Password login only; the client sees DIR as "/". The chosen port is written
to the port file once the server listens; each SFTP request that changes a
file goes to the log. With --refuse-rename-from, a rename of a file whose
name ends in SUFFIX is refused, as a server short of rights would. With
--refusal-delay, a wrong password is refused only after that long, as
servers do to slow down guessing.
"""
import argparse
import asyncio
import os
import sys
import warnings

warnings.simplefilter("ignore")
import asyncssh  # noqa: E402

args = None


def log(line):
    if args.log:
        with open(args.log, "a") as f:
            f.write(line + "\n")


class Server(asyncssh.SSHServer):
    def begin_auth(self, username):
        return True

    def password_auth_supported(self):
        return True

    async def validate_password(self, username, password):
        accepted = username == args.user and password == args.password
        if not accepted and args.refusal_delay:
            await asyncio.sleep(args.refusal_delay)
        return accepted


class RootedSFTP(asyncssh.SFTPServer):
    def __init__(self, chan):
        super().__init__(chan, chroot=args.root.encode())

    def open(self, path, pflags, attrs):
        if pflags & asyncssh.FXF_WRITE:
            log("OPEN " + path.decode(errors="replace"))
        return super().open(path, pflags, attrs)

    def rename(self, oldpath, newpath):
        log("RENAME " + oldpath.decode(errors="replace") + " " + newpath.decode(errors="replace"))
        if args.refuse_rename_from and oldpath.decode(errors="replace").endswith(args.refuse_rename_from):
            raise asyncssh.SFTPPermissionDenied("rename refused")
        return super().rename(oldpath, newpath)

    def remove(self, path):
        log("REMOVE " + path.decode(errors="replace"))
        return super().remove(path)


async def start():
    server = await asyncssh.create_server(
        Server, "127.0.0.1", 0, server_host_keys=[args.host_key], sftp_factory=RootedSFTP,
        allow_scp=False)
    port = server.sockets[0].getsockname()[1]
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(port))
    os.rename(args.port_file + ".tmp", args.port_file)
    await asyncio.Event().wait()


def main():
    global args
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--host-key", required=True)
    parser.add_argument("--log")
    parser.add_argument("--refuse-rename-from")
    parser.add_argument("--refusal-delay", type=float, default=0)
    args = parser.parse_args()
    asyncio.run(start())


if __name__ == "__main__":
    sys.exit(main())
