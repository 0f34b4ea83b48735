"""Loads a local server on the loopback with players that act as the game does, and reports the throughput.

Each client logs in as a guest, joins a team of up to 30, and then, until the time is up, logs in again, saves its
fields, reads its team's roster and the leaderboard. A hostile client may join the first team and save the largest
fields that the server takes.
"""

import argparse
import http.client
import json
import threading
import time

GAME = "/v1/games/org.example.pourwell"
TEAM_SIZE = 30
# What the game writes to a save field, at most.
REAL_FIELD_LENGTH = 256
SAVE_FIELDS = ["save_meta", "save_progress", "save_economy", "save_profile", "save_events"]


class Client:
    def __init__(self, port, guest):
        self.connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        self.guest = guest
        self.token = ""

    def call(self, method, path, body=None):
        headers = {"Content-Type": "application/json"}
        if self.token:
            headers["Authorization"] = "Bearer " + self.token
        payload = None if body is None else json.dumps(body)
        self.connection.request(method, GAME + path, body=payload, headers=headers)
        reply = self.connection.getresponse()
        data = reply.read()
        return reply.status, data

    def login(self):
        status, data = self.call("POST", "/auth/login", {"guestId": self.guest})
        if status == 200:
            self.token = json.loads(data)["token"]
        return status


def largest_fields(port):
    """The longest save fields that the server stores: found by halving, on a throwaway player."""
    probe = Client(port, "load-probe")
    probe.login()
    low, high = REAL_FIELD_LENGTH, 1 << 20
    while low < high:
        middle = (low + high + 1) // 2
        status, _ = probe.call("PUT", "/player/data", {"data": {"save_meta": "A" * middle}})
        if status == 200:
            low = middle
        else:
            high = middle - 1
    # As many whole fields of that length as one body holds.
    fields = {}
    for name in SAVE_FIELDS:
        trial = dict(fields, **{name: "A" * low})
        status, _ = probe.call("PUT", "/player/data", {"data": trial})
        if status != 200:
            break
        fields = trial
    return fields


def set_up(clients, hostile, hostile_fields):
    """Fills teams of 30 in turn, the hostile client first, so that its roster is the first team's."""
    teams = []
    members = ([hostile] if hostile else []) + clients
    for index, client in enumerate(members):
        client.login()
        place = index // TEAM_SIZE
        if place >= len(teams):
            _, data = client.call("POST", "/guilds", {"name": f"Load {place}", "public": True})
            teams.append(json.loads(data)["id"])
        else:
            client.call("POST", f"/guilds/{teams[place]}/join")
    if hostile:
        hostile.call("PUT", "/player/data", {"data": hostile_fields})


def play(client, until, results, lock, hostile_fields):
    latencies = {"login": [], "other": []}
    errors = 0
    roster_bytes = []
    fields = hostile_fields or {name: "B" * REAL_FIELD_LENGTH for name in SAVE_FIELDS}
    step = 0
    while time.monotonic() < until:
        kind, started = ("login", time.monotonic())
        try:
            if step % 4 == 0:
                status = client.login()
            elif step % 4 == 1:
                kind = "other"
                status, _ = client.call("PUT", "/player/data", {"data": fields})
            elif step % 4 == 2:
                kind = "other"
                status, data = client.call("GET", "/guild")
                roster_bytes.append(len(data))
            else:
                kind = "other"
                status, _ = client.call("GET", "/lb/stage?mode=Top")
        except (OSError, http.client.HTTPException):
            status = 0
            client.connection.close()
        latencies[kind].append(time.monotonic() - started)
        if status != 200:
            errors += 1
        step += 1
    with lock:
        results.append({"latencies": latencies, "errors": errors, "roster": roster_bytes,
                        "hostile": hostile_fields is not None})


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))] if ordered else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--clients", type=int, default=50)
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--hostile", action="store_true", help="adds a client that saves the largest fields")
    arguments = parser.parse_args()

    clients = [Client(arguments.port, f"load-{number}") for number in range(arguments.clients)]
    hostile = Client(arguments.port, "load-hostile") if arguments.hostile else None
    hostile_fields = largest_fields(arguments.port) if hostile else None
    set_up(clients, hostile, hostile_fields)

    results, lock = [], threading.Lock()
    until = time.monotonic() + arguments.seconds
    threads = [threading.Thread(target=play, args=(client, until, results, lock, None)) for client in clients]
    if hostile:
        threads.append(threading.Thread(target=play, args=(hostile, until, results, lock, hostile_fields)))
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()

    players = [result for result in results if not result["hostile"]]
    logins = [value for result in results for value in result["latencies"]["login"]]
    others = [value for result in results for value in result["latencies"]["other"]]
    errors = sum(result["errors"] for result in players)
    hostile_errors = sum(result["errors"] for result in results if result["hostile"])
    rosters = [size for result in players for size in result["roster"]]
    requests = len(logins) + len(others)
    largest = max((len(value) for value in (hostile_fields or {}).values()), default=0)
    print(f"clients {arguments.clients}{' + 1 hostile' if hostile else ''}, {arguments.seconds:.0f} s"
          f"{f', hostile fields of {largest} characters' if hostile else ''}")
    print(f"requests/s {requests / arguments.seconds:.0f}, p99 {percentile(logins + others, 0.99) * 1000:.0f} ms, "
          f"login p99 {percentile(logins, 0.99) * 1000:.0f} ms, errors {errors}"
          f"{f' (and {hostile_errors} refusals of the hostile client)' if hostile else ''}, "
          f"largest roster {max(rosters, default=0) // 1024} KB")


if __name__ == "__main__":
    main()
