fn main() {
    let s = "open;
}
